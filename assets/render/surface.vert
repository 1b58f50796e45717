// Light and haze are worked out per vertex: every face is flat, and software rendering pays by the pixel.
VARYING vec4 shade;

// The way from the camera to a point on the screen, in the game's world axes: the corner rays of the depth haze,
// spread over the screen and scaled by the depth. `clip` is the point before the perspective divide, so that it
// holds for a corner behind the camera too.
vec3 FromCamera(vec4 clip)
{
    // The rays are the matrix's rows: top-left, top-right, bottom-right, bottom-left.
    vec3 topLeft = vec3(frustumCorners[0][0], frustumCorners[1][0], frustumCorners[2][0]);
    vec3 topRight = vec3(frustumCorners[0][1], frustumCorners[1][1], frustumCorners[2][1]);
    vec3 bottomRight = vec3(frustumCorners[0][2], frustumCorners[1][2], frustumCorners[2][2]);
    vec3 bottomLeft = vec3(frustumCorners[0][3], frustumCorners[1][3], frustumCorners[2][3]);
    // The rays reach the far plane, whose centre lies straight ahead.
    vec3 ahead = 0.25 * (topLeft + topRight + bottomRight + bottomLeft);
    vec3 halfRight = 0.25 * (topRight + bottomRight - topLeft - bottomLeft);
    vec3 halfUp = 0.25 * (topLeft + topRight - bottomLeft - bottomRight);
    return (ahead * clip.w + halfRight * clip.x + halfUp * clip.y) / length(ahead);
}

void MAIN()
{
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    vec3 colour = COLOR.rgb;

    if (dot(NORMAL, NORMAL) > 0.5) {
        vec3 fromCamera = normalize((MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz - CAMERA_POSITION);
        vec3 normal = normalize(mat3(MODEL_MATRIX) * NORMAL);
        vec3 light = ambientColour * (0.88 + 0.12 * normal.y) + sunColour * max(dot(normal, -sunDirection), 0.0);
        if (gloss > 0.0) {
            // Stands in for the reflection of a studio: a bright band overhead and the glint of the lamp.
            vec3 mirrored = reflect(fromCamera, normal);
            light += gloss * (0.22 * sin(5.0 * mirrored.x + 1.0) + 0.18 * mirrored.y);
            light += gloss * pow(max(dot(mirrored, -sunDirection), 0.0), 10.0);
        }
        colour *= light;
    }

    if (density > 0.0) {
        vec3 way = FromCamera(POSITION);
        float range = max(length(way), 1e-4);
        float height = max(hazeCamera.y + way.y - floorHeight, 0.0);
        float thickness = density * exp(-thinningRate * height);
        float haze = greatestHaze * (1.0 - exp(-thickness * max(range - clearAir - clearAirPerHeight * hazeCamera.y, 0.0)));
        // Haze is brighter on the side of the sun; by the sun's bearing, since the camera mostly looks down.
        vec2 towardsSun = -lightDirection.xz;
        float bearing = dot(way.xz, towardsSun) / max(length(way.xz) * length(towardsSun), 1e-4);
        float glare = glareStrength * pow(max(bearing, 0.0), glareFocus);
        colour = mix(colour, mix(hazeColour, glareColour, glare), haze);
    }
    shade = vec4(colour, COLOR.a * strength);
    POINT_SIZE = 7.0;
}
