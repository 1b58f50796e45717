// Light and haze are worked out per vertex: every face is flat, and software rendering pays by the pixel.
VARYING vec4 shade;

void MAIN()
{
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    vec3 colour = COLOR.rgb;

    if (dot(NORMAL, NORMAL) > 0.5) {
        vec3 normal = normalize(mat3(MODEL_MATRIX) * NORMAL);
        vec3 light = ambientColour * (0.88 + 0.12 * normal.y) + sunColour * max(dot(normal, -sunDirection), 0.0);
        if (gloss > 0.0) {
            // Stands in for the reflection of a studio: a bright band overhead and the glint of the lamp.
            vec3 fromCamera = normalize((MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz - CAMERA_POSITION);
            vec3 mirrored = reflect(fromCamera, normal);
            light += gloss * (0.22 * sin(5.0 * mirrored.x + 1.0) + 0.18 * mirrored.y);
            light += gloss * pow(max(dot(mirrored, -sunDirection), 0.0), 10.0);
        }
        colour *= light;
    }

    if (density > 0.0) {
        // The depth haze's corner rays, spread over the screen and scaled by the depth, in the game's world axes.
        // Taken before the perspective divide, they hold for a corner behind the camera too.
        vec3 way = rayAhead * POSITION.w + rayRight * POSITION.x + rayUp * POSITION.y;
        float range = length(way);
        float height = max(hazeCamera.y + way.y - floorHeight, 0.0);
        float thickness = density * exp(-thinningRate * height);
        float haze = greatestHaze * (1.0 - exp(-thickness * max(range - clearAir - clearAirPerHeight * hazeCamera.y, 0.0)));
        vec3 far = hazeColour;
        if (glareStrength > 0.0) {
            // Haze is brighter on the side of the sun; by the sun's bearing, since the camera mostly looks down.
            float bearing = dot(way.xz, sunBearing) * inversesqrt(max(dot(way.xz, way.xz), 1e-8));
            far = mix(hazeColour, glareColour, glareStrength * pow(max(bearing, 0.0), glareFocus));
        }
        colour = mix(colour, far, haze);
    }
    shade = vec4(colour, COLOR.a * strength);
    POINT_SIZE = 7.0;
}
